#pragma once
// What a presenter drives: a view. (An interface, so an abstract class.)
namespace zu::tarn::framework::ui {

class BasePresenter;

class IPresentable {
 public:
  virtual ~IPresentable() = default;
  virtual void InjectPresenter(BasePresenter& presenter) = 0;
};

}  // namespace zu::tarn::framework::ui
