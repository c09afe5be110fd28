#pragma once
// The window icon shared by the main, help and accuracy windows (16 x 16 and
// 32 x 32 pixels, drawn by the program).

#include <QIcon>

namespace kes {

QIcon KestruneIcon();

}  // namespace kes
