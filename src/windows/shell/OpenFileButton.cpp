#include "windows/shell/OpenFileButton.h"

#include "res/BitmapButtonIds.h"
#include "ui/BitmapButton.h"

#include <string>

void SubclassOpenFileButton(CBitmapButton& button, int id, CWnd* parent)
{
    button.SubclassWithBitmapSet(id, parent, IDB_OPEN_FILE_BUTTON);
}
