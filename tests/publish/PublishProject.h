#pragma once

#include "PublishTestSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "publish/PublishController.h"
#include "services/RecordingLauncher.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace publishtest {

// A fixture project copied into a work folder with its media (the JPEG scene
// and the sounds made here), a resources folder beside it, and a controller
// with a recording listener and launcher and a scripted presenter.
class PublishProject {
public:
    // `edits` replace texts of the project file before it is loaded.
    explicit PublishProject(const std::string& fixture,
                            const std::vector<std::pair<std::string, std::string>>& edits = {});
    ~PublishProject();

    // Runs a publication and waits for its end.
    void Publish();
    CString Preview();
    // Starts a publication without waiting for it.
    void StartPublish();
    // Destroys the controller now (its destructor waits for a run).
    void DestroyController() { m_controller.reset(); }

    const fs::path& Work() const { return m_work.Path(); }
    fs::path Out() const { return m_work.Path() / "out"; }
    fs::path ResourcesFolder() const { return m_work.Path() / "resources"; }
    fs::path ProjectFile() const { return m_work.Path() / "project/tour.vtp"; }

    CPublishController& Controller() { return *m_controller; }
    RecordingListener& Listener() { return m_listener; }
    CScriptedMessageBoxPresenter& Presenter() { return m_presenter; }
    CRecordingLauncher& Launcher() { return m_launcher; }
    // The boxes shown, "caption | text | type", with the work folder as <work>.
    std::vector<std::string> BoxLines() const;
    std::string Statuses() const;

private:
    TempDir m_work;
    CScriptedMessageBoxPresenter m_presenter;
    CScopedMessageBoxPresenter m_scope{m_presenter};
    RecordingListener m_listener;
    CRecordingLauncher m_launcher;
    CDomNode m_document;
    std::unique_ptr<CProjectRootType> m_root;
    std::unique_ptr<CPublishController> m_controller;
};

} // namespace publishtest
