#pragma once
// The coroutine library types the routines are built on, under one name
// (engine::co) whichever standard library the build has: the standard one,
// or the older library's experimental one (the browser build's), whose types
// the compiler then expects instead.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
