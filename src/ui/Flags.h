#pragma once

// A nation's flag, the same wherever it is shown.

#include <vector>

namespace hexfront {

class Image;
class Nation;
class Widget;

// A real flag has its own colours; a generic one takes the nation's.
void ShowFlag(Image& image, const Nation& nation);

// Replaces the items of a widget whose template is a <flag/>.
void ShowFlags(Widget& container, const std::vector<Nation*>& nations);

}  // namespace hexfront
