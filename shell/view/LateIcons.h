#pragma once

namespace kp {

// Makes the application's style the desktop's own, except that the menu bar's overflow arrow is
// looked up when it is first drawn. The menu bar asks for it when it is made, and finding it
// loads the icon theme and every image plugin before the window first shows, for an arrow that
// a window whose whole menu fits never shows. Call once, after the application object exists.
void useStyleWithLateIcons();

} // namespace kp
