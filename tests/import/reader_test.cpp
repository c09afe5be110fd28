#include "import/reader.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

TEST(Reader, Smoke) {
  const char* text =
      "Site,Lon,Lat,Alt,TLR,PLR,Tmean,Prec\n"
      "A,12.5,45.6,100,-0.5,3,10.1,800\n"
      "B,13,46,200,-0.6,4,9,900\n";
  ReferenceOutcome r = ImportReferenceBytes(text);
  ASSERT_TRUE(r.ok()) << ImportErrorName(r.error());
  EXPECT_EQ(r.value().Dataset.RefCount, 2);
  EXPECT_EQ(r.value().Dataset.ColCount, 7);
}

}  // namespace
}  // namespace kes
