/*
 * Shapes a text once and breaks the glyphs into lines, stored as index ranges. SetText shapes and
 * breaks anew, while FitTo only breaks again for another width. Draw and Height rely on the lines
 * being up to date, so each change of text or width ends in BreakLines.
 */
#include "platform/text/TextBlock.h"

#include <cmath>
#include <limits>

#include "base/Lists.h"
#include "platform/render/Painter.h"

namespace hexfront {
namespace {

// All three in multiples of the font's size.
constexpr float CapitalHeight = 0.727f;
constexpr float TightLineHeight = 1.25f;
constexpr float ProseLineHeight = 1.4f;

// Sums of advances differ in their last bits with the order of adding.
constexpr float Tolerance = 0.05f;

}  // namespace

TextBlock::TextBlock(Font& font, float size, bool wraps)
    : font(font),
      size(size),
      wraps(wraps),
      ellipsis(font.Shape("…").front()),
      width(std::numeric_limits<float>::infinity()) {
  // Even an empty text has one line, so its height is that of a line and not 0.
  BreakLines();
}

void TextBlock::SetText(std::string_view text) {
  glyphs = font.Shape(text);
  BreakLines();
}

void TextBlock::FitTo(float newWidth) {
  if (newWidth == width) return;
  width = newWidth;
  BreakLines();
}

float TextBlock::Height() const {
  return LineCount() * LineHeight();
}

void TextBlock::Draw(Painter& painter, const Rect& area, float alignment, Color color) const {
  float top = area.Center().y - Height() / 2;
  for (const Line& line : lines) {
    const float lineWidth = WidthOf(line.Begin, line.End) + (line.Shortened ? EllipsisWidth() : 0);
    // The baseline centres the capitals in the line. Size 16 without wrapping has lines of 20 and
    // capitals of 11.6, which puts it 15.8 below the top.
    Vec2 pen{area.x + (area.width - lineWidth) * alignment, top + (LineHeight() + size * CapitalHeight) / 2};
    for (int i = line.Begin; i < line.End; ++i) {
      font.Draw(painter, glyphs[i].Index, size, pen, color);
      pen.x += glyphs[i].Advance * size;
    }
    if (line.Shortened) font.Draw(painter, ellipsis.Index, size, pen, color);
    top += LineHeight();
  }
}

void TextBlock::BreakLines() {
  lines.clear();
  naturalWidth = 0;
  cut = false;
  int begin = 0;
  // The loop goes one past the last glyph, where the text's end closes the last paragraph just as
  // a line break would.
  for (int end = 0; end <= Count(glyphs); ++end) {
    if (end < Count(glyphs) && glyphs[end].Source != '\n') continue;
    naturalWidth = std::max(naturalWidth, std::ceil(WidthOf(begin, end)));
    AddParagraph(begin, end);
    begin = end + 1;
  }
}

void TextBlock::AddParagraph(int begin, int end) {
  for (int limit = FittingEnd(begin, end, width); limit < end; limit = FittingEnd(begin, end, width)) {
    if (!wraps) {
      cut = true;
      lines.push_back({begin, FittingEnd(begin, end, width - EllipsisWidth()), true});
      return;
    }
    // Looks back for the blank to break at. If five glyphs of "aaa bbb" fit, the search goes from
    // 5 back to 3: the line is "aaa", and the next begins at 4, without the blank.
    int blank = limit;
    while (blank > begin && glyphs[blank].Source != ' ') --blank;
    const bool breaksWord = blank == begin;
    // A broken word gives up at least one glyph, even if none fits, or the loop would never end.
    const int lineEnd = breaksWord ? std::max(limit, begin + 1) : blank;
    cut = cut || breaksWord;
    lines.push_back({begin, lineEnd});
    begin = breaksWord ? lineEnd : lineEnd + 1;
  }
  lines.push_back({begin, end});
}

int TextBlock::FittingEnd(int begin, int end, float room) const {
  for (int i = begin; i < end; ++i) {
    room -= glyphs[i].Advance * size;
    if (room < -Tolerance) return i;
  }
  return end;
}

float TextBlock::WidthOf(int begin, int end) const {
  float sum = 0;
  // OffsetOf passes on its caller's index, so one past the end gives the width of the whole text.
  for (int i = begin; i < std::min(end, Count(glyphs)); ++i) sum += glyphs[i].Advance * size;
  return sum;
}

float TextBlock::LineHeight() const {
  return std::round(size * (wraps ? ProseLineHeight : TightLineHeight));
}

}  // namespace hexfront
