#pragma once
// A plain record of a data pool: IsDeclared is true while the record is handed
// out. (An interface, so an abstract class.)
namespace zu::tarn::framework::utility::factories {

class IFactoiresData {
 public:
  virtual ~IFactoiresData() = default;
  virtual bool IsDeclared() const = 0;
  virtual void SetIsDeclared(bool value) = 0;
};

}  // namespace zu::tarn::framework::utility::factories
