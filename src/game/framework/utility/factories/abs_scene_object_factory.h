#pragma once
// Factories that make scene objects from templates. The template is an
// engine::Prefab (a function that builds the object tree) rather than a
// component on a template object, so the component type T is named by the
// factory. AbsSceneObjectFactory<T, TArg> has one template;
// AbsSceneObjectFactory<T, TArg, TEnum> one per kind. The two arities are
// specialisations of one template, in their own headers.
namespace zu::tarn::framework::utility::factories {

template <class... T>
class AbsSceneObjectFactory;

}  // namespace zu::tarn::framework::utility::factories
