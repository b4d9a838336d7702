#pragma once
// Takes one to four instances in one call, as IInject does; the name marks an
// object that is handed instances it works with (rather than its settings).
// The four arities are one variadic abstract class here.
namespace zu::tarn::framework::core {

template <class... T>
requires(sizeof...(T) >= 1 && sizeof...(T) <= 4) class IInjectInstance {
 public:
  virtual ~IInjectInstance() = default;
  virtual void Inject(T... instance) = 0;
};

}  // namespace zu::tarn::framework::core
