#pragma once

#include <string_view>
#include <vector>

#include "base/Rect.h"
#include "platform/text/Font.h"

namespace hexfront {

// A text in one font and size, broken into lines that fit a width.
class TextBlock {
public:
  // Without wrapping, only "\n" starts a new line, and a line that is too long ends in an ellipsis.
  TextBlock(Font& font, float size, bool wraps);

  void SetText(std::string_view text);
  void FitTo(float width);

  bool Wraps() const { return wraps; }
  // With all the room it wants.
  float NaturalWidth() const { return naturalWidth; }
  float Height() const;
  int LineCount() const { return static_cast<int>(lines.size()); }
  // Whether a line had to be shortened, or a word broken.
  bool IsCut() const { return cut; }
  // How far from the start the glyph with that index begins.
  float OffsetOf(int glyph) const { return WidthOf(0, glyph); }

  // In the middle of the area's height. The alignment runs from 0 for the left to 1 for the right.
  void Draw(Painter& painter, const Rect& area, float alignment, Color color) const;

private:
  struct Line {
    int Begin = 0;
    int End = 0;
    bool Shortened = false;
  };

  void BreakLines();
  void AddParagraph(int begin, int end);
  int FittingEnd(int begin, int end, float room) const;
  float WidthOf(int begin, int end) const;
  float LineHeight() const;
  float EllipsisWidth() const { return ellipsis.Advance * size; }

  Font& font;
  float size;
  bool wraps;
  Glyph ellipsis;
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float naturalWidth = 0;
  float width;
  bool cut = false;
};

}  // namespace hexfront
