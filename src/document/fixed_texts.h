#pragma once

#include <string>

namespace tintwright {

// Written over line 0 of every loaded file; "#" marks it as a comment.
extern const std::string HeaderLine;

// What the document holds until the first load: seven lines, each ending in
// CR LF, telling a user who saves without loading why the file is empty.
// Stored in Windows-1251, the code page the editor's Russian texts are in.
const std::string& PlaceholderText();

}  // namespace tintwright
