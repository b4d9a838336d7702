#pragma once
// Multicast event. Handlers can be added as plain callables (removed by the id
// Add returns) or as a member function of an object (removed by naming the same
// object and member again, like "-= handler"). Raising is safe while handlers
// add or remove handlers: the raise works on a snapshot, a handler removed
// during the raise is not called any more, one added during it is called from
// the next raise on.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Id = std::uint64_t;
  using Fn = Callback<void(Args...)>;

  Id Add(Fn fn) { return Insert(std::move(fn), nullptr, {}); }

  template <class T>
  Id Add(T* target, void (T::*method)(Args...)) {
    return Insert([target, method](Args... a) { (target->*method)(a...); }, target, KeyOf(method));
  }

  // Removes the most recently added subscription of this object and member.
  template <class T>
  bool Remove(T* target, void (T::*method)(Args...)) {
    const auto key = KeyOf(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->target == target && (*it)->key == key) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  bool Remove(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (!e->removed) e->fn(args...);
  }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

 private:
  using Key = std::vector<unsigned char>;
  struct Entry {
    Id id;
    Fn fn;
    const void* target;
    Key key;
    bool removed = false;
  };

  template <class M>
  static Key KeyOf(M method) {
    Key key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  Id Insert(Fn fn, const void* target, Key key) {
    const Id id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), target, std::move(key)}));
    return id;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
};

}  // namespace engine
