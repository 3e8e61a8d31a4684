#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace hexfront {

class Nation;

// Short messages, shown one at a time.
class Panel_News : public SceneObject {
public:
  void CreateNews(const std::string& content, const std::vector<Nation*>& nations);
};

}  // namespace hexfront
