#pragma once

// The technologies that give a nation something new to build.

#include "rules/economy/Technology.h"

namespace hexfront {

class Division;

// Unlocks and modernises one arm of the army, down to the divisions already in the field.
class DivisionTechnology : public Technology {
public:
  using Technology::Technology;

  void ActivateEffects() override;
  // Names the divisions of the next level.
  std::string GetDescription() const override;

private:
  virtual bool Covers(const Division& division) const = 0;
  virtual int GetRequiredLevel(const Division& division) const = 0;

  void Modernize(Division& division, bool keepOrganisation) const;
};

class TechInfantry : public DivisionTechnology {
public:
  using DivisionTechnology::DivisionTechnology;

private:
  bool Covers(const Division& division) const override;
  int GetRequiredLevel(const Division& division) const override;
};

class TechVehicles : public DivisionTechnology {
public:
  using DivisionTechnology::DivisionTechnology;

private:
  bool Covers(const Division& division) const override;
  int GetRequiredLevel(const Division& division) const override;
};

class TechICBM : public Technology {
public:
  using Technology::Technology;

  void ActivateEffects() override;
};

}  // namespace hexfront
