#pragma once
// A place of the style table: a function bound to the constant block of numbers
// it reads. The same function can stand in several places, or in several
// styles, each time with a block of its own:
//
//   void drawRails(const RailSweep& sweep, TrackObject&, const TrackPoint*, int);
//   places.drawRailsHigh   = bind<drawRails>(kHighRails);
//   places.drawRailsMedium = bind<drawRails>(kMediumRails);
//
// A function that needs no numbers is bound without a block: place<render>().
// The block's type is checked where the table is written; the block must
// outlive the table: an `inline constexpr` object at namespace scope, so that
// every file that binds it names the one object.
//
// An empty place draws nothing: calling it does nothing and returns a
// value-initialised result.

#include <type_traits>

namespace engine {

template <typename Signature>
class Place;

template <typename Result, typename... Args>
class Place<Result(Args...)> {
 public:
  using Call = Result (*)(const void* block, Args... args);

  constexpr Place() = default;
  constexpr Place(Call call, const void* block) : call_(call), block_(block) {}

  Result operator()(Args... args) const {
    if (call_ == nullptr) return Result();
    return call_(block_, static_cast<Args&&>(args)...);
  }

  constexpr explicit operator bool() const { return call_ != nullptr; }
  // The block this place was bound with (null for a function without one).
  constexpr const void* block() const { return block_; }

  // Same function with the same block.
  friend constexpr bool operator==(const Place& a, const Place& b) {
    return a.call_ == b.call_ && a.block_ == b.block_;
  }
  friend constexpr bool operator!=(const Place& a, const Place& b) { return !(a == b); }

 private:
  Call call_ = nullptr;
  const void* block_ = nullptr;
};

namespace detail {

template <auto Function>
struct BlockBinding;

template <typename Result, typename Block, typename... Args, Result (*Function)(const Block&, Args...)>
struct BlockBinding<Function> {
  using BlockType = Block;
  using Signature = Result(Args...);
  static Result call(const void* block, Args... args) {
    return Function(*static_cast<const Block*>(block), static_cast<Args&&>(args)...);
  }
};

template <auto Function>
struct PlainBinding;

template <typename Result, typename... Args, Result (*Function)(Args...)>
struct PlainBinding<Function> {
  using Signature = Result(Args...);
  static Result call(const void*, Args... args) { return Function(static_cast<Args&&>(args)...); }
};

}  // namespace detail

// Binds `Function(const Block&, args...)` to `block`.
template <auto Function, typename Block>
constexpr auto bind(const Block& block) {
  using Binding = detail::BlockBinding<Function>;
  static_assert(std::is_same_v<Block, typename Binding::BlockType>,
                "a place's block must be of the type its function reads");
  return Place<typename Binding::Signature>(&Binding::call, &block);
}

// Binds `Function(args...)`, which reads no block.
template <auto Function>
constexpr auto place() {
  using Binding = detail::PlainBinding<Function>;
  return Place<typename Binding::Signature>(&Binding::call, nullptr);
}

}  // namespace engine
