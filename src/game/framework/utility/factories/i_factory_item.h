#pragma once
// What an object made by a factory offers: the argument of its current use and
// ReInitialize, which prepares it for a new use. IFactoryItem<TEnum, TArg> also
// tells the kind of template it was made from. (Interfaces, so abstract
// classes; the two arities are specialisations of one template.)
namespace zu::tarn::framework::utility::factories {

template <class... T>
class IFactoryItem;

template <class TArg>
class IFactoryItem<TArg> {
 public:
  virtual ~IFactoryItem() = default;
  virtual TArg Arg() const = 0;
  virtual void SetArg(TArg arg) = 0;
  virtual void ReInitialize(TArg arg) = 0;
};

template <class TEnum, class TArg>
class IFactoryItem<TEnum, TArg> : public IFactoryItem<TArg> {
 public:
  virtual TEnum PrefabType() const = 0;
};

}  // namespace zu::tarn::framework::utility::factories
