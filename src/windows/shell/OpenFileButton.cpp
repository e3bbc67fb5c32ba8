#include "windows/shell/OpenFileButton.h"

#include "res/BitmapButtonIds.h"
#include "ui/BitmapButton.h"

#include <string>

void SubclassOpenFileButton(CBitmapButton& button, int id, CWnd* parent)
{
    button.SubclassDlgItem(id, parent);
    const std::string stem = IDB_OPEN_FILE_BUTTON;
    button.LoadBitmaps(stem + "U", stem + "D", stem + "F", stem + "X");
}
