#pragma once

namespace Tessaro {

/// What a theme page needs to know from the screen that it is on.
class ITheme {
public:
    virtual ~ITheme() = default;

    /// How many of the theme's maps were unlocked when the page was built.
    virtual int GetUnLockCount() const = 0;
};

} // namespace Tessaro
