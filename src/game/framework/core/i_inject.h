#pragma once
// Takes one to four instances in one call. The four interfaces of one to four
// type parameters are one variadic abstract class here.
namespace zu::tarn::framework::core {

template <class... T>
requires(sizeof...(T) >= 1 && sizeof...(T) <= 4) class IInject {
 public:
  virtual ~IInject() = default;
  virtual void Inject(T... instance) = 0;
};

}  // namespace zu::tarn::framework::core
