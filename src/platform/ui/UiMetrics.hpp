#pragma once
// The kit's documented sizes, in the units of the container a control is
// made on. Text is measured, never drawn: each character (16-bit unit) is
// font size x 0.6 wide and a line is font size x 1.5 high. A control's
// width and height follow from these and its text alone, so a caller can
// work out every position:
//
//   | Control            | Width                          | Height          |
//   |--------------------|--------------------------------|-----------------|
//   | label              | its text                       | one line        |
//   | push button        | 100                            | 22              |
//   | radio button,      | one line (the square box)      | one line        |
//   |   check box        |   + its label's text           |                 |
//   | list, text area    | 100                            | 100             |
//   | combo box          | 100                            | 22              |
//   | horizontal slider  | 100                            | 10              |
//   | input text         | 100                            | one line        |
//
// A caller may resize a control afterwards (setSize), which the kit keeps.
#include <string_view>

namespace platform::ui {

struct UiMetrics {
  static constexpr double kCharacterWidth = 0.6;
  static constexpr double kLineHeight = 1.5;
  static constexpr double kPushButtonWidth = 100;
  static constexpr double kPushButtonHeight = 22;
  static constexpr double kListWidth = 100;
  static constexpr double kListHeight = 100;
  static constexpr double kComboBoxWidth = 100;
  static constexpr double kComboBoxHeight = 22;
  static constexpr double kSliderWidth = 100;
  static constexpr double kSliderHeight = 10;
  static constexpr double kTextAreaWidth = 100;
  static constexpr double kTextAreaHeight = 100;
  static constexpr double kInputTextWidth = 100;

  static double textWidth(std::string_view text, double fontSize);
  static double lineHeight(double fontSize) noexcept { return fontSize * kLineHeight; }
};

}  // namespace platform::ui
