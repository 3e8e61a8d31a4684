#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace hexfront {

// Memory for small objects that are made and dropped by the thousand, kept for reuse when they are freed. A
// large world makes and drops thousands of contracts and diplomatic messages in every round, always of the
// same few sizes, and the heap spent more on them than the rules did. Each thread keeps its own blocks.
// Nothing may depend on where an object lies, so reuse cannot change a game. Under the address sanitizer
// every block goes back to the heap, so that a use after freeing is still caught.
class Recycler {
public:
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool KeepsBlocks = false;
#elif defined(__has_feature)
  static constexpr bool KeepsBlocks = !__has_feature(address_sanitizer);
#else
  static constexpr bool KeepsBlocks = true;
#endif

  static void* Take(std::size_t size) {
    if (!IsKept(size)) return ::operator new(size);
    Block*& head = Shelves().heads[ShelfOf(size)];
    if (!head) return ::operator new(RoundedUp(size));
    Block* block = head;
    head = block->next;
    return block;
  }

  static void Give(void* memory, std::size_t size) noexcept {
    if (!IsKept(size)) {
      ::operator delete(memory);
      return;
    }
    Block*& head = Shelves().heads[ShelfOf(size)];
    head = ::new (memory) Block{head};
  }

private:
  struct Block {
    Block* next;
  };

  static constexpr std::size_t Step = alignof(std::max_align_t);
  static constexpr std::size_t ShelfCount = 16;

  struct Store {
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() {
      for (std::size_t shelf = 0; shelf < ShelfCount; ++shelf) {
        while (Block* block = heads[shelf]) {
          heads[shelf] = block->next;
          ::operator delete(block);
        }
      }
    }
    std::array<Block*, ShelfCount> heads{};
  };

  static constexpr std::size_t RoundedUp(std::size_t size) {
    return (size + Step - 1) / Step * Step;
  }
  static constexpr std::size_t ShelfOf(std::size_t size) {
    return RoundedUp(size) / Step - 1;
  }

  static constexpr bool IsKept(std::size_t size) {
    return KeepsBlocks && size > 0 && size <= ShelfCount * Step;
  }

  static Store& Shelves() {
    thread_local Store store;
    return store;
  }
};

// For a std::allocate_shared whose object and counts should come from the recycler.
template <typename T>
struct RecyclingAllocator {
  using value_type = T;

  RecyclingAllocator() = default;
  template <typename U>
  RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { Recycler::Give(memory, count * sizeof(T)); }

  template <typename U>
  bool operator==(const RecyclingAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace hexfront
