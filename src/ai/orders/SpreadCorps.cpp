#include "ai/orders/SpreadCorps.h"

#include <algorithm>
#include <cmath>

#include "base/OrderedSet.h"
#include "rules/military/Corps.h"

namespace hexfront {
namespace {

// A target province with the corps that are meant for it.
struct Post {
  Province* Place;
  OrderedSet<Corps*> Assigned;
  float Filled = 0;
};

using Army = std::vector<Ref<Corps>>;

// The post where the corps stands, or to which it is on its way.
Post* FindPost(std::vector<Post>& posts, const Corps& corps) {
  const Province* destination = corps.HasMoveOrder() ? corps.GetMoveTarget() : &corps.GetPlace();
  const auto post = std::ranges::find(posts, destination, &Post::Place);
  return post == posts.end() ? nullptr : &*post;
}

void Assign(Corps& corps, Post& post) {
  post.Assigned.Add(&corps);
  post.Filled += corps.GetMaxOrgLand();
}

// The idle corps that stand at no post, or at one that stays full enough without them.
std::vector<Corps*> ReleaseCorps(const Army& army, std::vector<Post>& posts, float average) {
  std::vector<Corps*> movable;
  for (Corps* corps : army) {
    if (corps->HasMoveOrder()) continue;
    if (Post* post = FindPost(posts, *corps)) {
      const float without = post->Filled - corps->GetMaxOrgLand();
      if (without < average) continue;
      post->Filled = without;
    }
    if (corps->IsIdle()) movable.push_back(corps);
  }
  return movable;
}

void Reassign(Corps& corps, Post& from, Post& to) {
  corps.MoveTo(*to.Place);
  from.Assigned.Remove(&corps);
  to.Assigned.Add(&corps);
}

// Moves corps from the donor, or swaps them for the lightest corps of the needy post, where that narrows the
// gap.
void LevelPosts(Post& needy, Post& donor, float average) {
  Corps* lightest =
      needy.Assigned.empty() ? nullptr : std::ranges::min(needy.Assigned, {}, &Corps::GetMaxOrgLand);
  for (Corps* corps : std::vector(donor.Assigned.Items())) {
    if (needy.Filled >= average) return;
    const float gap = std::abs(donor.Filled - needy.Filled);
    float donorAfter = donor.Filled - corps->GetMaxOrgLand();
    float needyAfter = needy.Filled + corps->GetMaxOrgLand();
    const bool moves = donorAfter >= average || std::abs(donorAfter - needyAfter) < gap;
    if (!moves) {
      if (!lightest) continue;
      donorAfter += lightest->GetMaxOrgLand();
      needyAfter -= lightest->GetMaxOrgLand();
      if (std::abs(donorAfter - needyAfter) >= gap) continue;
    }
    donor.Filled = donorAfter;
    needy.Filled = needyAfter;
    Reassign(*corps, donor, needy);
    if (!moves) Reassign(*lightest, needy, donor);
  }
}

}  // namespace

void SpreadCorps(const Army& army, const std::vector<Province*>& targets) {
  if (targets.empty()) return;
  std::vector<Post> posts;
  posts.reserve(targets.size());
  for (Province* target : targets) posts.push_back({target});

  float total = 0;
  for (Corps* corps : army) {
    total += corps->GetMaxOrgLand();
    if (Post* post = FindPost(posts, *corps)) Assign(*corps, *post);
  }
  const float average = total / static_cast<float>(posts.size());

  for (Corps* corps : ReleaseCorps(army, posts, average)) {
    Post& emptiest = *std::ranges::min_element(posts, {}, &Post::Filled);
    Assign(*corps, emptiest);
    corps->MoveTo(*emptiest.Place);
  }
  for (Post& needy : posts) {
    for (Post& donor : posts) {
      if (needy.Filled >= average) break;
      if (donor.Filled > average) LevelPosts(needy, donor, average);
    }
  }
}

}  // namespace hexfront
