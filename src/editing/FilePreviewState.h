#pragma once

// What the preview pane of the picture file dialog is to show as the user
// moves through the dialog: while the preview is on (it is when the dialog
// opens) the picture of each file selected; after a change of folder nothing
// until another file is selected; switching the preview on shows the
// selected file at once, switching it off shows nothing.
class CFilePreviewState {
public:
    enum class EShow {
        Picture,  // the picture of the selected file
        Nothing,  // the pane's background only
        Unchanged // whatever the pane shows now
    };

    bool IsOn() const { return m_on; }

    // Another file is selected.
    EShow FileChanged() const { return m_on ? EShow::Picture : EShow::Unchanged; }
    // Another folder is shown.
    EShow FolderChanged() const { return EShow::Nothing; }
    // The check box switched the preview on or off.
    EShow Switch(bool on)
    {
        m_on = on;
        return on ? EShow::Picture : EShow::Nothing;
    }

private:
    bool m_on = true;
};
