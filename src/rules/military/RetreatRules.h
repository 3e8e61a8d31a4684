#pragma once

// Where beaten troops can go.

namespace hexfront {

class Nation;
class Province;

// The best neighbour for the nation's troops to retreat to, or none. Troops at sea stay at sea.
Province* FindRetreat(const Nation& owner, const Province& from);

}  // namespace hexfront
