#ifndef DEMO_SCREENSHOTS_H
#define DEMO_SCREENSHOTS_H

#include <QString>

// Runs the demo without a user: makes a custom toolbar through the dialog, renders the main
// window and the dialog to demo.png and dialog.png in the folder, gives the custom toolbar text
// under its icons (toolbar.png), opens a toolbar's context menu (menu.png), drags a button with Alt
// where the platform runs drags (drag.png, then Escape), quits (storing the
// toolbars in settings) and checks that a second window restores them. Returns the process exit
// code.
int takeScreenshots(const QString &directory);

#endif // DEMO_SCREENSHOTS_H
