#pragma once

#include <string>
#include <utility>

// The outcome of an operation that can fail: it worked, or why not, in words
// the caller can show after the name of what failed ("cannot read: No such
// file or directory"). The core never shows a message; it returns one of
// these. A result nobody filled in is a failure: success is always said.
// Operations that hand back more than that (a file's version, the sheets a
// print job started) derive from it and add their fields.
struct Result {
    bool ok = false;
    std::string error; // empty when ok

    static Result success() { return Result{true, {}}; }
    static Result failure(std::string why) { return Result{false, std::move(why)}; }
};
