#include "app/map_window_fit.h"

#include <gtest/gtest.h>

namespace kes {
namespace {

TEST(FitMapWindow, AsksForTheMapsProportions) {
  struct Case {
    const char* name;
    MapExtent extent;
    double screen;
    MapWindowFit expected;
  };
  const Case cases[] = {
      {"wider than high", {-10, 30, 30, 60}, 30000, {10710, false, 6260, 4695, 9852.5, 4920, 4530}},
      {"square", {10, 15, 45, 50}, 30000, {9145, false, 4695, 4695, 8287.5, 4920, 4530}},
      {"square and large", {-100, 0, -50, 50}, 9145, {9145, false, 4695, 4695, 8287.5, 4920, 4530}},
      // A band 36 times as wide as high on a screen 24000 twips wide: the map
      // is narrowed to 24000 - 4450 and lowered to a 36th of that.
      {"band wider than the screen", {-180, 180, -5, 5}, 24000,
       {173470, true, 19550, 19550.0 / 36, 3840 + 19550 - 247.5, 120 + 19550.0 / 36 + 105,
        120 + 19550.0 / 36 - 315}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapWindowFit fit = FitMapWindow(c.extent, c.screen);
    EXPECT_DOUBLE_EQ(fit.WindowWidth, c.expected.WindowWidth);
    EXPECT_EQ(fit.Narrowed, c.expected.Narrowed);
    EXPECT_DOUBLE_EQ(fit.Picture1Width, c.expected.Picture1Width);
    EXPECT_DOUBLE_EQ(fit.Picture1Height, c.expected.Picture1Height);
    EXPECT_DOUBLE_EQ(fit.Text2_1Left, c.expected.Text2_1Left);
    EXPECT_DOUBLE_EQ(fit.Text2Top, c.expected.Text2Top);
    EXPECT_DOUBLE_EQ(fit.Text1_0Top, c.expected.Text1_0Top);
    EXPECT_DOUBLE_EQ(AskedMapWindowWidth(c.extent), c.expected.WindowWidth);
  }
}

TEST(FitMapWindow, WindowGrantedLessThanAsked) {
  // A window system that grants less than asked, on a wide screen, narrows the map too.
  const MapWindowFit fit = FitMapWindow({-10, 30, 30, 60}, 10000, 30000);
  EXPECT_TRUE(fit.Narrowed);
  EXPECT_DOUBLE_EQ(fit.Picture1Width, 5550);
  EXPECT_NEAR(fit.Picture1Height, 5550 / (6260.0 / 4695), 1e-3);
  // The full width granted: nothing moves.
  EXPECT_FALSE(FitMapWindow({-10, 30, 30, 60}, 10710, 30000).Narrowed);
  // A screen narrower than the rest of the window leaves a map of no width, never a negative one.
  const MapWindowFit tiny = FitMapWindow({-10, 30, 30, 60}, 3000);
  EXPECT_EQ(tiny.Picture1Width, 0);
  EXPECT_EQ(tiny.Picture1Height, 0);
}

TEST(FrameLeftOnScreen, WholeFrameOnTheAvailableArea) {
  struct Case {
    const char* name;
    int frameLeft, frameWidth, availableLeft, availableWidth;
    int expected;
  };
  const Case cases[] = {
      {"fits where it is", 27, 600, 0, 800, 27},
      {"reaches beyond the right edge: moved left", 27, 797, 0, 800, 3},
      {"as wide as the area", 27, 800, 0, 800, 0},
      {"wider than the area: at its left edge", 27, 900, 0, 800, 0},
      {"area beside a panel on the left", 10, 700, 48, 752, 48},
      {"second screen to the right", 1300, 700, 1280, 800, 1300},
      {"second screen, reaching beyond", 1500, 700, 1280, 800, 1380},
      {"left of the area", -40, 300, 0, 800, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameLeftOnScreen(c.frameLeft, c.frameWidth, c.availableLeft, c.availableWidth),
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace kes
