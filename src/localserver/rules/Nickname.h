#pragma once

#include "localserver/rules/Figures.h"

namespace LocalServer {

/// True for a name of the right length, made of ASCII letters, digits, "_", "-" and Hangul, that is not reserved.
bool IsAcceptableNickname(std::string_view nickName, const NewAccountFigures& rules);

} // namespace LocalServer
