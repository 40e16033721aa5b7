#pragma once
// The set interface. One implementation per kind of element, each with its
// own rule of equality: StringSet (texts by content), IntSet (integers by
// value), EnumValueSet (enumeration values by constructor and parameters),
// ObjectSet (objects held by std::shared_ptr, by identity). Set::create<T>()
// picks the one that fits T.
#include "vavuzav/common/ds/SnapshotIterator.hpp"

namespace vavuzav::common::ds {

template <class T>
class ISet {
 public:
  using value_type = T;
  virtual ~ISet() = default;

  // Removes the element when present; otherwise nothing.
  virtual void remove(const T& element) = 0;
  // Walks a copy of the elements in the set's own order.
  virtual SnapshotIterator<T> iterator() const = 0;
  virtual bool isEmpty() const = 0;
  virtual bool contains(const T& element) const = 0;
  virtual void clear() = 0;
  // Adds the element when absent; otherwise nothing.
  virtual void add(const T& element) = 0;
};

namespace detail {

// An ISet over a standard set container, whose equality is the set's rule.
template <class T, class Container>
class ContainerSet : public ISet<T> {
 public:
  void remove(const T& element) override { items_.erase(element); }
  SnapshotIterator<T> iterator() const override { return SnapshotIterator<T>({items_.begin(), items_.end()}); }
  bool isEmpty() const override { return items_.empty(); }
  bool contains(const T& element) const override { return items_.find(element) != items_.end(); }
  void clear() override { items_ = Container(); }
  void add(const T& element) override { items_.insert(element); }

 private:
  Container items_;
};

}  // namespace detail

}  // namespace vavuzav::common::ds
