#pragma once

#include "tests/fuzz/FuzzSupport.h"
#include "tests/projectfiles/ProjectTestServices.h"
#include "tests/support/ScratchFolder.h"
#include "tourproject/TourProject.h"

#include <csignal>
#include <stdexcept>

// Writes the input as the file `name` of a new scratch folder and hands its
// path to `read` with a fresh project and the application around it (the
// test services of the project files). The errors that the file commands
// report (the binding's, the DOM's, files', resources') are the expected
// end of a hostile file; anything else reaches the fuzzer as a crash.
template <typename Read>
void ReadIntoFreshProject(const std::uint8_t* data, std::size_t size, const std::string& name, Read read)
{
    FuzzUseEnglishLibrary();
    const ScratchFolder folder;
    const CString path(folder.Write(name, FuzzText(data, size)));
    CTourProject project;
    // The services copy the key file with std::filesystem::copy_file, which
    // does not retry a call that libFuzzer's timer signal interrupts.
    sigset_t timer;
    sigemptyset(&timer);
    sigaddset(&timer, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &timer, nullptr);
    CProjectTestServices services(folder.Path(), project.GetSkinDrawing());
    pthread_sigmask(SIG_UNBLOCK, &timer, nullptr);
    try {
        read(path, project, services);
    } catch (const std::runtime_error&) {
    }
}
