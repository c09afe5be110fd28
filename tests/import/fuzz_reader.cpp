// libFuzzer target over the whole reader. Besides crashes, leaks and hangs,
// it checks that every dataset the reader accepts keeps the table invariants
// that the rest of the program relies on, and that the text read as a stream
// gives what it gives in memory, however the reads fall.
//
// The input: a byte that chooses how the stream is read (in small chunks,
// in reads filled to the last byte as a regular file fills them, filled but
// ended short at regular places, or in large chunks) and how wrong the size
// hint is; a byte that sets their sizes; then the text, in which a zero byte
// followed by a count, a length and up to four bytes stands for those bytes
// repeated (count + 1) x 1024 times, so that a short input can hold fields of
// hundreds of kilobytes.
#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "import/field_stream.h"
#include "import/input_table.h"
#include "import/reader.h"
#include "model/numbers.h"
#include "model/parameter_kinds.h"
#include "support_chunk_source.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// A station lies between the edges moved out to multiples of 5, except that
// a coordinate so close to 0 that v / 5 +- 0.5 is exactly +-0.5 in double
// precision rounds (half to even) to an edge of 0 on its wrong side.
bool WithinEdges(float v, float low, float high) {
  if (v >= low && v <= high) return true;
  const double q = static_cast<double>(v) / 5;
  return (q + 0.5 == 0.5 && high == 0) || (q - 0.5 == -0.5 && low == 0);
}

void CheckReference(const kes::ReferenceDataset& d, const kes::MapExtent& extent) {
  const int rows = d.RefCount;
  const int cols = d.ColCount;
  Require(rows >= 1 && rows <= kes::MaxDataRows);
  Require(cols >= 5 && cols <= 500);
  const std::size_t entries = static_cast<std::size_t>(rows) + 1;
  Require(d.RefName.size() == entries && d.RefLon.size() == entries && d.RefLat.size() == entries &&
          d.RefAlt.size() == entries);
  Require(d.ColName.size() == static_cast<std::size_t>(cols) + 1 &&
          d.ColIsPrecip.size() == static_cast<std::size_t>(cols) + 1);
  Require(d.RefValue.rows() == rows && d.RefValue.cols() == cols);
  Require(d.RefLapseRate.rows() == rows && d.RefLapseRate.cols() == cols);
  Require(!extent.IsDegenerate());
  for (int c = 0; c <= cols; ++c) {
    const bool precip = c >= kes::ColFirstParam && kes::IsPrecipitationParameter(d.ColName[c]);
    Require(d.ColIsPrecip[c] == precip);
  }
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) Require(std::isfinite(d.RefValue.at(r, c)));
    Require(d.RefLon[r] == static_cast<float>(d.RefValue.at(r, kes::ColLon)));
    Require(d.RefLat[r] == static_cast<float>(d.RefValue.at(r, kes::ColLat)));
    Require(WithinEdges(d.RefLon[r], extent.MinLon, extent.MaxLon));
    Require(WithinEdges(d.RefLat[r], extent.MinLat, extent.MaxLat));
    Require(d.RefLapseRate.at(r, 4) == d.RefValue.at(r, 4));
    Require(d.RefLapseRate.at(r, 5) == d.RefValue.at(r, 5));
  }
}

void CheckTargets(const kes::TargetDataset& t, const kes::ReferenceDataset& reference) {
  const int rows = t.TargetCount;
  Require(rows >= 1 && rows <= kes::MaxDataRows);
  const std::size_t entries = static_cast<std::size_t>(rows) + 1;
  Require(t.TargetName.size() == entries && t.TargetLon.size() == entries &&
          t.TargetLat.size() == entries && t.TargetAlt.size() == entries);
  Require(t.TargetLapseRate.rows() == rows && t.TargetLapseRate.cols() == reference.ColCount);
  for (int r = 1; r <= rows; ++r)
    Require(std::isfinite(t.TargetLon[r]) && std::isfinite(t.TargetLat[r]) &&
            std::isfinite(t.TargetAlt[r]));
}

// The standard text of any number read is canonical and reads back to the
// same text (15 digits survive a round trip through a normal double).
void CheckNumberRules(std::string_view text) {
  const std::optional<double> value = kes::LeadingNumber(text);
  if (!value) return;
  Require(std::isfinite(*value));
  const std::string standard = kes::NumberText(*value);
  if (*value == 0 || std::fabs(*value) >= DBL_MIN) {
    Require(kes::IsCanonicalNumber(standard));
  }
  if (const std::optional<double> strict = kes::StrictNumber(text)) Require(*strict == *value);
}

bool SameTable(const kes::InputTable& a, const kes::InputTable& b) {
  return a.Header == b.Header && a.ValueColumns == b.ValueColumns && a.NumericNames == b.NumericNames &&
         a.RowCount == b.RowCount && a.RowName == b.RowName && a.StoredColumns == b.StoredColumns &&
         a.RowValue == b.RowValue;
}

struct Plan {
  std::string text;
  int reads = 0;          // 0 small chunks, 1 filled, 2 filled and cut, 3 large chunks
  std::size_t size = 0;   // the chunk, or the distance between cuts
  std::size_t hint = 0;
};

// The most text one input expands to: just beyond the field limit.
constexpr std::size_t MostText = kes::MaxFieldBytes + (std::size_t{64} << 10);

// Beyond it a text is read only as a stream and in memory: the rest of the
// checks gain nothing from its length and would slow every run.
constexpr std::size_t LongText = std::size_t{64} << 10;

Plan Decode(const std::uint8_t* data, std::size_t size) {
  Plan plan;
  const unsigned choice = size > 0 ? data[0] : 0;
  const unsigned measure = size > 1 ? data[1] : 0;
  const std::size_t start = size < 2 ? size : 2;
  for (std::size_t i = start; i < size;) {
    if (data[i] == 0 && i + 2 < size) {
      const std::size_t count = (std::size_t{data[i + 1]} + 1) * 1024;
      const std::size_t unit = std::min<std::size_t>((data[i + 2] & 3) + 1, size - i - 3);
      const std::string repeated(reinterpret_cast<const char*>(data + i + 3), unit);
      for (std::size_t n = 0; n < count && plan.text.size() + unit <= MostText; ++n) plan.text += repeated;
      i += 3 + unit;
    } else {
      plan.text.push_back(static_cast<char>(data[i++]));
    }
  }
  plan.reads = static_cast<int>(choice & 3);
  plan.size = plan.reads == 0 ? 1 + measure % 8 : plan.reads == 2 ? 1 + measure * 97 : 1 + measure * 1031;
  const std::size_t factor = 2 + (choice >> 4);
  const std::size_t length = plan.text.size();
  switch ((choice >> 2) & 3) {
    case 0: plan.hint = length; break;
    case 1: plan.hint = 0; break;
    case 2: plan.hint = length / factor; break;   // the file grew after it was measured
    default: plan.hint = length * factor + measure; break;  // or shrank
  }
  return plan;
}

// Read as a stream the way the plan says, the text gives what it gives in
// memory: the same table, or the same error.
void CheckStreamed(const Plan& plan) {
  const kes::ImportResult<kes::InputTable> whole = kes::ReadInputTable(plan.text);
  std::vector<std::size_t> cuts;
  if (plan.reads == 2)
    for (std::size_t at = plan.size; at < plan.text.size(); at += plan.size) cuts.push_back(at);
  kes::ChunkSource chunks(plan.text, plan.size);
  kes::FillingSource filled(plan.text, std::move(cuts));
  kes::ByteSource& source = plan.reads == 0 || plan.reads == 3 ? static_cast<kes::ByteSource&>(chunks) : filled;
  const kes::ImportResult<kes::InputTable> streamed = kes::ReadInputTable(source, plan.hint);
  Require(whole.ok() == streamed.ok());
  if (whole.ok()) {
    Require(SameTable(whole.value(), streamed.value()));
  } else {
    Require(whole.error() == streamed.error());
  }
}

const kes::ReferenceDataset& FixedReference() {
  static const kes::ReferenceDataset reference =
      kes::ImportReferenceBytes("Site,Lon,Lat,Alt,TLR,PLR,Tmax,Prec\nA,1,2,3,4,5,6,7\nB,8,9,10,11,12,13,14\n")
          .value()
          .Dataset;
  return reference;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Plan plan = Decode(data, size);
  const std::string_view bytes = plan.text;

  CheckStreamed(plan);
  if (bytes.size() > LongText) return 0;

  kes::FieldStream fields(bytes);
  for (int n = 0; n < 64; ++n) {
    const std::optional<std::string_view> field = fields.Next();
    if (!field) break;
    CheckNumberRules(*field);
  }

  kes::ReferenceOutcome reference = kes::ImportReferenceBytes(bytes);
  if (reference) {
    CheckReference(reference.value().Dataset, reference.value().Extent);
    kes::TargetOutcome targets = kes::ImportTargetBytes(bytes, reference.value().Dataset);
    Require(targets.ok());  // a readable reference reads as targets too
    CheckTargets(targets.value(), reference.value().Dataset);
  }
  kes::TargetOutcome targets = kes::ImportTargetBytes(bytes, FixedReference());
  if (targets) CheckTargets(targets.value(), FixedReference());
  return 0;
}
