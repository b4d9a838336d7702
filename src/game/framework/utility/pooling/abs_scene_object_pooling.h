#pragma once
// Pools of scene objects made by a factory: an item is free while its own
// object is inactive, GetItem hands out the first free one readied for its
// argument, and makes more only while the pool may grow or is below its size.
// AbsSceneObjectPooling<TFactory, TFactoryItem, TArg> works with a factory of
// one template, AbsSceneObjectPooling<TFactory, TFactoryItem, TArg, TEnum>
// with one of kinds. The two arities are specialisations of one template, in
// their own headers, over one base (scene_object_pool_base.h). The factory,
// the pool target and the items are scene objects, held weakly; an item
// destroyed from outside is never handed out. There is no finaliser: Dispose
// removes the objects, a pool destroyed without it leaves them to the world.
namespace zu::tarn::framework::utility::pooling {

template <class... T>
class AbsSceneObjectPooling;

}  // namespace zu::tarn::framework::utility::pooling
