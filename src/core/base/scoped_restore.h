#pragma once
// Puts a value back when the scope ends, also when the scope is left by an
// exception.

namespace solmon {

template <typename T>
class Restore {
 public:
  explicit Restore(T& ref) : ref_(ref), saved_(ref) {}
  ~Restore() { ref_ = saved_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& ref_;
  T saved_;
};

}  // namespace solmon
