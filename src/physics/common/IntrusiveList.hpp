#pragma once
// The intrusive doubly linked lists of both physics engines: each element
// holds its own links (the members named by Prev and Next), its owner the
// first and the last element. Additions go to the tail; a removal unlinks
// the element in place, moves the owner's first or last on when the element
// stood there, and clears the element's links.
namespace physics::common {

template <auto Prev, auto Next, class T>
void linkLast(T*& first, T*& last, T& element) noexcept {
  if (last == nullptr) {
    first = &element;
  } else {
    last->*Next = &element;
    element.*Prev = last;
  }
  last = &element;
}

template <auto Prev, auto Next, class T>
void unlinkFrom(T*& first, T*& last, T& element) noexcept {
  T* const before = element.*Prev;
  T* const after = element.*Next;
  if (before != nullptr) {
    before->*Next = after;
  } else {
    first = after;
  }
  if (after != nullptr) {
    after->*Prev = before;
  } else {
    last = before;
  }
  element.*Prev = nullptr;
  element.*Next = nullptr;
}

template <auto Prev, auto Next, class T>
void linkFirst(T*& head, T& element) noexcept {
  if (head != nullptr) {
    head->*Prev = &element;
    element.*Next = head;
  }
  head = &element;
}

template <auto Prev, auto Next, class T>
void unlinkFromHeadList(T*& head, T& element) noexcept {
  if (element.*Prev != nullptr) (element.*Prev)->*Next = element.*Next;
  if (element.*Next != nullptr) (element.*Next)->*Prev = element.*Prev;
  if (head == &element) head = element.*Next;
  element.*Prev = nullptr;
  element.*Next = nullptr;
}

// Lets every element of a list go (an owner that is destroyed before its
// elements): each loses its links, and `release` clears what else marks
// it as the owner's.
template <auto Prev, auto Next, class T, class F>
void letGoAll(T* first, F release) noexcept {
  for (T* e = first; e != nullptr;) {
    T* const following = e->*Next;
    release(*e);
    e->*Prev = nullptr;
    e->*Next = nullptr;
    e = following;
  }
}

// Whether a body holds a shape that is registered with a world already: a
// world refuses such a body before anything changes, rather than part-way
// with the body and its earlier shapes registered.
template <class Body>
bool holdsRegisteredShape(const Body& body) noexcept {
  for (const auto* s = body._shapeList; s != nullptr; s = s->nextInBody) {
    if (s->added) return true;
  }
  return false;
}

}  // namespace physics::common
