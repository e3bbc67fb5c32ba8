// Opening and saving generated projects of 1000 and 10 000 scenes with 10
// hotspots each, beside xmllint on the same files in the same run. The
// scenes and hotspots copy those of the test fixture's project, so that
// they reference pictures that exist: the hotspots share a few pictures,
// and every scene's picture is a real file. Prints the medians and the
// ratios:
//   open / `xmllint --noout`, save / `xmllint --format`, and the time of
//   10 000 scenes over 1000 for open and save;
//   the peak memory of a save over that of `xmllint --format`: what the
//   save adds to the process's peak resident size (in a forked child, its
//   free heap returned to the system first), over xmllint's peak resident
//   size.
//
//   bench_project_files [repetitions, default 3]
//   bench_project_files --save-only [repetitions]   (10 000 scenes, saves
//                                                    only: for a profiler)

#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"
#include "tests/projectfiles/ProjectFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between the first `open` at or after `from` and its `close`,
// both included.
std::string Block(const std::string& text, const std::string& open, const std::string& close, std::size_t& from)
{
    const std::size_t start = text.find(open, from);
    const std::size_t end = text.find(close, start);
    if (start == std::string::npos || end == std::string::npos) {
        std::fprintf(stderr, "the fixture project has no %s\n", open.c_str());
        std::exit(1);
    }
    from = end + close.size();
    return text.substr(start, from - start);
}

// The fixture's project with its scene list replaced by `scenes` copies of
// its first scene, each with 10 hotspots copied from that scene's.
std::string GenerateProject(const std::string& base, int scenes)
{
    std::size_t at = 0;
    const std::string firstScene = Block(base, "<Scene>", "</Scene>", at);
    std::size_t inScene = 0;
    const std::string hotspotList = Block(firstScene, "<SceneHotspot>", "</SceneHotspot>", inScene);
    std::vector<std::string> hotspots;
    for (std::size_t h = 0; hotspotList.find("<SceneHotspotElement>", h) != std::string::npos;) {
        hotspots.push_back(Block(hotspotList, "<SceneHotspotElement>", "</SceneHotspotElement>", h));
    }
    std::string tenHotspots = "<SceneHotspot>";
    for (int k = 0; k < 10; ++k) {
        tenHotspots += hotspots[static_cast<std::size_t>(k) % hotspots.size()];
    }
    tenHotspots += "</SceneHotspot>";
    const std::size_t sidStart = firstScene.find("<SID>");
    const std::size_t sidEnd = firstScene.find("</SID>");
    const std::size_t listStart = firstScene.find("<SceneHotspot>");
    const std::string head = firstScene.substr(0, sidStart);
    const std::string middle = firstScene.substr(sidEnd, listStart - sidEnd);
    const std::string tail = firstScene.substr(listStart + hotspotList.size());

    std::size_t setFrom = 0;
    const std::string sceneSet = Block(base, "<SceneSet>", "</SceneSet>", setFrom);
    std::string out = base.substr(0, setFrom - sceneSet.size()) + "<SceneSet>";
    for (int s = 0; s < scenes; ++s) {
        out += head + "<SID>" + std::to_string(s) + middle + tenHotspots + tail;
    }
    out += "</SceneSet>" + base.substr(setFrom);
    return out;
}

double Seconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct CFigures {
    double open = 0, save = 0, noout = 0, format = 0;
    double saveMiB = 0, formatMiB = 0;
};

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS").
long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

// What `action` adds to the peak resident size, in MiB, measured in a
// forked child so that nothing of it stays.
double PeakAddedMiB(const std::function<void()>& action)
{
    int pipes[2];
    if (::pipe(pipes) != 0)
        return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const long before = StatusKiB("VmRSS");
        action();
        const long added = StatusKiB("VmHWM") - before;
        (void)!::write(pipes[1], &added, sizeof added);
        ::_exit(0);
    }
    ::close(pipes[1]);
    long added = 0;
    (void)!::read(pipes[0], &added, sizeof added);
    ::close(pipes[0]);
    ::waitpid(child, nullptr, 0);
    return static_cast<double>(added) / 1024.0;
}

// The peak resident size of `xmllint <option> <file>`, in MiB.
double XmllintPeakMiB(const std::string& option, const std::string& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* null = std::fopen("/dev/null", "w");
        ::dup2(::fileno(null), 1);
        ::execlp("xmllint", "xmllint", option.c_str(), file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

CFigures Measure(ProjectFixture& f, ReopenedProject& reopened, int scenes, int repetitions, bool haveXmllint)
{
    const std::string base = f.Tour("base.vtp");
    const std::string big = f.Tour("scenes" + std::to_string(scenes) + ".vtp");
    const std::string saved = f.Tour("saved" + std::to_string(scenes) + ".vtp");
    {
        std::ofstream out(big, std::ios::binary);
        out << GenerateProject(ReadText(base), scenes);
    }
    std::vector<double> open, save, noout, format;
    for (int r = 0; r < repetitions; ++r) {
        open.push_back(Seconds([&] { OpenProject(CString(big), reopened.project, false, *reopened.services); }));
        save.push_back(
            Seconds([&] { SaveProject(CString(saved), reopened.project, false, true, *reopened.services); }));
        if (haveXmllint) {
            noout.push_back(Seconds([&] { (void)std::system(("xmllint --noout '" + big + "'").c_str()); }));
            format.push_back(
                Seconds([&] { (void)std::system(("xmllint --format '" + big + "' > /dev/null").c_str()); }));
        }
    }
    CFigures figures{Median(open), Median(save), 0, 0};
    figures.saveMiB =
        PeakAddedMiB([&] { SaveProject(CString(saved), reopened.project, false, true, *reopened.services); });
    if (haveXmllint) {
        figures.noout = Median(noout);
        figures.format = Median(format);
        figures.formatMiB = XmllintPeakMiB("--format", big);
    }
    std::printf("%6d scenes x 10 hotspots (%zu bytes): open %.3f s, save %.3f s", scenes, ReadText(big).size(),
                figures.open, figures.save);
    if (haveXmllint) {
        std::printf(", xmllint --noout %.3f s, --format %.3f s; open / noout %.2f, save / format %.2f", figures.noout,
                    figures.format, figures.open / figures.noout, figures.save / figures.format);
    }
    std::printf("\n       peak memory: save %.0f MiB", figures.saveMiB);
    if (haveXmllint) {
        std::printf(", xmllint --format %.0f MiB; save / format %.2f", figures.formatMiB,
                    figures.saveMiB / figures.formatMiB);
    }
    std::printf("\n");
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const bool saveOnly = argc > 1 && std::string(argv[1]) == "--save-only";
    const int first = saveOnly ? 2 : 1;
    const int repetitions = argc > first ? std::max(1, std::atoi(argv[first])) : 3;
    const bool haveXmllint = std::system("command -v xmllint > /dev/null") == 0;
    if (!haveXmllint) {
        std::printf("xmllint is missing (tools/install-deps.sh --bench): our figures only\n");
    }
    ProjectFixture f;
    f.FillEverything();
    SaveProject(CString(f.Tour("base.vtp")), f.project, false, true, *f.services);
    // Each open replaces the project of one application.
    ReopenedProject reopened(f.folder);
    if (saveOnly) {
        const std::string big = f.Tour("scenes10000.vtp");
        std::ofstream(big, std::ios::binary) << GenerateProject(ReadText(f.Tour("base.vtp")), 10000);
        OpenProject(CString(big), reopened.project, false, *reopened.services);
        for (int r = 0; r < repetitions; ++r) {
            std::printf("save %.3f s\n", Seconds([&] {
                            SaveProject(CString(f.Tour("saved.vtp")), reopened.project, false, true,
                                        *reopened.services);
                        }));
        }
        return 0;
    }
    const CFigures small = Measure(f, reopened, 1000, repetitions, haveXmllint);
    const CFigures large = Measure(f, reopened, 10000, repetitions, haveXmllint);
    std::printf("10x the scenes: open %.2f x the time, save %.2f x the time\n", large.open / small.open,
                large.save / small.save);
    return 0;
}
