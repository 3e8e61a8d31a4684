#pragma once

#include "base/XmlWriter.h"
#include "world/Destroyable.h"

namespace hexfront {

class Nation;

// A passing aim of one nation towards another. It ends when its time is up or its reason has gone.
class LocalAim : public Destroyable {
public:
  static constexpr int FullDuration = 20;

  LocalAim(Nation& holder, Nation& target) : TargetNation(target), holder(holder) {}
  virtual ~LocalAim() = default;

  Nation& GetNation() const { return holder; }
  // The name of its element. Every kind has one such text, so its address tells the kinds apart.
  virtual const char* KindName() const = 0;
  template <typename Kind>
  bool Is() const {
    return KindName() == Kind::Name;
  }
  virtual bool IsObsolete() const;

  void GetXMLElement(XmlBuilder parent) const;

  Nation& TargetNation;
  // Rounds left.
  int Duration = FullDuration;

private:
  Nation& holder;
};

class LocalAimConquer : public LocalAim {
public:
  static constexpr char Name[] = "LocalAimConquer";

  using LocalAim::LocalAim;
  const char* KindName() const override { return Name; }
};

class LocalAimDefendAgainst : public LocalAim {
public:
  static constexpr char Name[] = "LocalAimDefendAgainst";

  using LocalAim::LocalAim;
  const char* KindName() const override { return Name; }
  bool IsObsolete() const override;
};

class LocalAimImproveRelation : public LocalAim {
public:
  static constexpr char Name[] = "LocalAimImproveRelation";

  using LocalAim::LocalAim;
  const char* KindName() const override { return Name; }
  bool IsObsolete() const override;
};

}  // namespace hexfront
