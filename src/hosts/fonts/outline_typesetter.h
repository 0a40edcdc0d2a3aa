// Text from font files, for the desktop game and the driver.
#pragma once

#include "engine/typesetter.h"
#include "rules/result.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace quarvel {

/// The folders in which fonts are installed for everyone and for this user.
std::vector<std::filesystem::path> systemFontFolders();

/// `fontsFolder` holds the fonts that come with the game (the build puts them in "fonts" beside the
/// programs); the error names the one that is missing. "Roboto-Medium" and the Noto fonts for Chinese,
/// Japanese, Korean, symbols and emoji are looked for there and below `systemFolders` when first needed, and
/// may be missing.
rules::Result<std::unique_ptr<Typesetter>>
makeOutlineTypesetter(const std::filesystem::path& fontsFolder,
                      std::vector<std::filesystem::path> systemFolders = systemFontFolders());

} // namespace quarvel
