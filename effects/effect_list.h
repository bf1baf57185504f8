#pragma once
// An ordered list of effect objects that may remove themselves (or others) while the list
// is being walked. A removal during a walk empties the slot and keeps the object alive until
// the outermost walk ends; the holes are then closed in one pass, so thousands of particles
// expiring in one frame cost no more than the walk itself.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TEffectList {
 public:
  using Ptr = std::shared_ptr<T>;

  TEffectList() = default;
  TEffectList(const TEffectList&) = delete;
  TEffectList& operator=(const TEffectList&) = delete;

  void add(Ptr object) {
    if (!object) return;
    items_.push_back(std::move(object));
    ++live_;
  }

  // False when the object is not in the list.
  bool remove(const T* object) {
    if (!object) return false;
    std::size_t at = indexOf(object);
    if (at == npos) return false;
    --live_;
    if (walking_ == 0) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
      return true;
    }
    released_.push_back(std::move(items_[at]));
    holes_ = true;
    return true;
  }

  void clear() {
    if (walking_ == 0) {
      items_.clear();
    } else {
      for (Ptr& item : items_)
        if (item) released_.push_back(std::move(item));
      holes_ = true;
    }
    live_ = 0;
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  bool contains(const T* object) const { return indexOf(object) != npos; }

  // Calls f(object) for every object in list order. Objects appended meanwhile are visited
  // too, objects removed before their turn are not.
  template <class F>
  void each(F&& f) {
    Walk walk(*this);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      T* object = items_[i].get();
      if (!object) continue;
      cursor_ = i;
      f(*object);
    }
  }

  // Keeps removed objects alive and slots in place for as long as it lives, so that a
  // caller can walk the list in several passes (update all, then draw all).
  class Walk {
   public:
    explicit Walk(TEffectList& list) : list_(list), savedCursor_(list.cursor_) { ++list_.walking_; }
    ~Walk() {
      list_.cursor_ = savedCursor_;
      if (--list_.walking_ == 0) list_.settle();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    TEffectList& list_;
    std::size_t savedCursor_;
  };

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::size_t indexOf(const T* object) const {
    // The object being visited is the one that usually removes itself.
    if (cursor_ < items_.size() && items_[cursor_].get() == object) return cursor_;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == object) return i;
    return npos;
  }

  void settle() {
    if (holes_) {
      std::size_t kept = 0;
      for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]) items_[kept++] = std::move(items_[i]);
      items_.resize(kept);
      holes_ = false;
    }
    released_.clear();
    cursor_ = npos;
  }

  std::vector<Ptr> items_;
  std::vector<Ptr> released_;  // removed during a walk, freed when it ends
  std::size_t live_ = 0;
  std::size_t cursor_ = npos;
  int walking_ = 0;
  bool holes_ = false;
};
