#pragma once

// True while an X tray (XEmbed) owns its selection on the display the program is shown on; false
// off X. Asks the X server each time: trays come and go, and Qt tells of neither.
bool xTrayPresent();
