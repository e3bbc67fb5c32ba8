/*
 * Checks the message box functions through a scripted presenter that records each box and supplies
 * the answers instead of showing anything. The fixture installs a small in-memory string library
 * and the presenter, and clears the message box owner. Library, presenter and owner are shared by
 * the whole process, so they are set up and undone around each test. The tests then look at the
 * recorded caption, text, type, owner and thread, including a box raised on a worker. The last two
 * tests use no fixture: one needs the presenter to be absent, and the other checks plain button
 * arithmetic.
 */
#include "services/MessageBoxes.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "res/ResourceLibrary.h"
#include "services/MessageBoxButtons.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <gtest/gtest.h>

#include <future>

using namespace std::chrono_literals;

namespace {

// Stand-ins for windows: the presenter only compares their addresses.
alignas(8) char g_mainWindow;
// The alignment lets the address of a char be converted to a pointer to a class that needs up to 8
// bytes of alignment; the result for a less aligned address would be unspecified.
alignas(8) char g_dialog;
alignas(8) char g_progressDialog;
alignas(8) char g_focused;
CWnd* Window(char& stand_in)
{
    return reinterpret_cast<CWnd*>(&stand_in);
}

} // namespace

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ids 1 and 2 are the caption and text the tests pass themselves. 62808 and 62809 are the
        // ones ShowOutOfMemoryMessage looks up on its own, so they must be present for its test.
        SetResourceModule(CResourceLibrary::FromFiles({{"resources.xml", "<resources>"
                                                                         "<string id=\"1\">Caption One</string>"
                                                                         "<string id=\"2\">Text Two</string>"
                                                                         "<string id=\"62808\">Memory caption</string>"
                                                                         "<string id=\"62809\">Memory text</string>"
                                                                         "</resources>"}},
                                                      "Test"));
        SetMessageBoxOwner(nullptr);
    }
    void TearDown() override
    {
        SetMessageBoxOwner(nullptr);
        SetResourceModule(nullptr);
    }

    // Uses EXPECT_EQ because ASSERT_EQ can only stand in a function returning void. The test
    // therefore runs on after a wrong count, and the empty record avoids calling front() on an
    // empty vector.
    CMessageBoxRecord OnlyBox() const
    {
        std::vector<CMessageBoxRecord> boxes = m_presenter.Boxes();
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? CMessageBoxRecord{} : boxes.front();
    }

    CScriptedMessageBoxPresenter m_presenter;
    // Must follow m_presenter, so that it is destroyed before the presenter it refers to.
    CScopedMessageBoxPresenter m_scope{m_presenter};
};

TEST_F(MessageBoxesTest, ShowMessageBoxTakesTheCaptionIdFirstAndReturnsTheAnswer)
{
    // The answer has to be queued before the call, since ShowMessageBox returns only once the box
    // is answered.
    m_presenter.QueueAnswer(IDNO);
    EXPECT_EQ(ShowMessageBox(1, 2, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2, Window(g_dialog)), IDNO);
    CMessageBoxRecord box = OnlyBox();
    EXPECT_EQ(box.caption, "Caption One");
    EXPECT_EQ(box.text, "Text Two");
    EXPECT_EQ(box.type, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2); // passed through unchanged
    EXPECT_EQ(box.owner, Window(g_dialog));
}

TEST_F(MessageBoxesTest, WithoutAnOwnerTheMainWindowOwnsTheBoxAndWithoutOneNothingDoes)
{
    // The owner is chosen in steps: the window passed in, else the presenter's main window, else
    // none. No main window is set yet, so this first box has no owner.
    ShowMessageBox(1, 2, mb::OK);
    EXPECT_EQ(m_presenter.Boxes().back().owner, nullptr);
    m_presenter.SetMainWindow(Window(g_mainWindow));
    ShowMessageBox(1, 2, mb::OK);
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_mainWindow));
    // An explicit null is treated like a missing argument, and the error and memory boxes follow
    // the same rule.
    ShowErrorMessage(1, 2, mb::OK, nullptr, 51);
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_mainWindow));
    ShowOutOfMemoryMessage();
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_mainWindow));
}

TEST_F(MessageBoxesTest, ErrorTextsCarryTheNumberWithAtLeastThreeDigits)
{
    // Three digits are a minimum width, not a limit: 5 is padded to 005, 300 fits as it is, and
    // 1234 keeps its four digits.
    const std::pair<int, const char*> cases[] = {
        {5, "EM005: Text Two"}, {51, "EM051: Text Two"}, {300, "EM300: Text Two"}, {1234, "EM1234: Text Two"}};
    for (auto [number, text] : cases) {
        // OnlyBox expects exactly one record, so the box of the previous case has to go first.
        m_presenter.ClearBoxes();
        ShowErrorMessage(1, 2, mb::ICONERROR, Window(g_dialog), number);
        CMessageBoxRecord box = OnlyBox();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "Caption One");
        EXPECT_EQ(box.type, mb::ICONERROR);
    }
}

TEST_F(MessageBoxesTest, MissingStringsLeaveCaptionAndTextEmptyButTheBoxIsShown)
{
    // The library holds no string 700 or 701; a failed lookup gives empty texts and must not
    // suppress the box.
    ShowMessageBox(700, 701, mb::OK);
    ShowErrorMessage(700, 701, mb::OK, nullptr, 56);
    std::vector<CMessageBoxRecord> boxes = m_presenter.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "");
    EXPECT_EQ(boxes[0].text, "");
    // The number does not come from the library, so it still tells the user which error it was.
    EXPECT_EQ(boxes[1].text, "EM056: ");
}

TEST_F(MessageBoxesTest, OutOfMemoryBoxesShowTheLibrarysAndTheFixedTexts)
{
    ShowOutOfMemoryMessage(Window(g_dialog));
    // Its texts are fixed in the program: the library loaded here has other memory strings, and
    // they are not used. The message therefore does not depend on a library being loaded.
    ShowTaskModalOutOfMemoryMessage();
    ShowLanguageLibraryMissingMessage();
    std::vector<CMessageBoxRecord> boxes = m_presenter.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Memory caption");
    EXPECT_EQ(boxes[0].text, "Memory text");
    EXPECT_EQ(boxes[0].type, mb::ICONERROR);
    EXPECT_EQ(boxes[0].owner, Window(g_dialog));
    EXPECT_EQ(boxes[1].caption, "Out of Memory");
    EXPECT_EQ(boxes[1].text, "EM300: Out of Memory!");
    EXPECT_EQ(boxes[1].type, mb::ICONERROR | mb::TASKMODAL);
    EXPECT_EQ(boxes[2].caption, "Language");
    EXPECT_EQ(
        boxes[2].text,
        "EM060: Fail to start Quillmarch because the resource file of language is lost, please reinstall Quillmarch.");
    EXPECT_EQ(boxes[2].type, mb::ICONERROR);
    // There is a null owner here because the fixture sets no main window.
    EXPECT_EQ(boxes[2].owner, nullptr);
}

TEST_F(MessageBoxesTest, TaskModalBoxesTakeTheTypeFirstAndTheTextBeforeTheCaption)
{
    // The caller leaves out TASKMODAL; the function adds it to the type, as the recorded value
    // shows.
    TaskModalMessageBox(mb::YESNO | mb::ICONQUESTION, "The text", "The caption");
    TaskModalMessageBoxIds(mb::ICONERROR, 2, 1); // text id 2, caption id 1: the reverse of ShowMessageBox
    std::vector<CMessageBoxRecord> boxes = m_presenter.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "The text");
    EXPECT_EQ(boxes[0].caption, "The caption");
    EXPECT_EQ(boxes[0].type, mb::YESNO | mb::ICONQUESTION | mb::TASKMODAL);
    EXPECT_EQ(boxes[1].text, "Text Two");
    EXPECT_EQ(boxes[1].caption, "Caption One");
    EXPECT_EQ(boxes[1].type, mb::ICONERROR | mb::TASKMODAL);
}

TEST_F(MessageBoxesTest, TaskModalOwnerIsUsedOnlyWhileItIsAWindowElseTheFocusWindow)
{
    // A task modal box looks at the owner set with SetMessageBoxOwner first and at the focus
    // window second, and does not need a main window.
    m_presenter.SetFocusWindow(Window(g_focused));
    TaskModalMessageBox(mb::OK, "no owner set", "");
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_focused));

    // Being the owner is not enough: the presenter must also know the address as a live window, so
    // it is added here.
    m_presenter.AddWindow(Window(g_progressDialog));
    SetMessageBoxOwner(Window(g_progressDialog));
    EXPECT_EQ(GetMessageBoxOwner(), Window(g_progressDialog));
    TaskModalMessageBox(mb::OK, "owner alive", "");
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_progressDialog));

    // The progress dialog closes; the owner value stays but is no window.
    m_presenter.RemoveWindow(Window(g_progressDialog));
    // The check is made each time a box is raised, not when the owner is set, so a stale owner
    // does no harm and the box goes to the focus window.
    TaskModalMessageBox(mb::OK, "owner gone", "");
    EXPECT_EQ(m_presenter.Boxes().back().owner, Window(g_focused));

    SetMessageBoxOwner(nullptr);
    EXPECT_EQ(GetMessageBoxOwner(), nullptr);
}

TEST_F(MessageBoxesTest, ABoxRaisedOnAWorkerWaitsForTheAnswerGivenThroughThePresenter)
{
    m_presenter.SetFocusWindow(Window(g_focused)); // the focus belongs to this thread
    m_presenter.AddWindow(Window(g_progressDialog));
    SetMessageBoxOwner(Window(g_progressDialog));
    // Set before the worker starts, so that its very first box is held until AnswerHeldBox is
    // called.
    m_presenter.HoldBoxes(true);

    // The launch policy is needed: a deferred task would run inside get() on this thread, and no
    // box would ever be waiting.
    std::future<int> answer = std::async(std::launch::async, [] {
        int first = TaskModalMessageBoxIds(mb::YESNO | mb::ICONQUESTION, 2, 1);
        SetMessageBoxOwner(nullptr); // the worker clears the owner at the end of its run
        int second = TaskModalMessageBox(mb::OK | mb::ICONERROR, "after the run", "Worker");
        // Packs both answers into one number, the first in the hundreds, so a swapped or lost
        // answer changes the result.
        return first * 100 + second;
    });

    // The time limit gives an empty optional, and so a failed test, if the box never arrives.
    std::optional<CMessageBoxRecord> box = m_presenter.WaitForHeldBox(10s);
    ASSERT_TRUE(box);
    // The box is recorded with the thread that raised it, which shows that the call was not made
    // on the test's own thread.
    EXPECT_NE(box->thread, std::this_thread::get_id());
    EXPECT_EQ(box->owner, Window(g_progressDialog));
    EXPECT_EQ(box->text, "Text Two");
    EXPECT_EQ(box->caption, "Caption One");
    EXPECT_EQ(box->type, mb::YESNO | mb::ICONQUESTION | mb::TASKMODAL);
    EXPECT_EQ(answer.wait_for(50ms), std::future_status::timeout); // the worker waits for the answer
    m_presenter.AnswerHeldBox(IDNO);

    box = m_presenter.WaitForHeldBox(10s);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->owner, nullptr); // no owner, and a worker thread has no focus window
    m_presenter.AnswerHeldBox(IDOK);
    // get() may only come after both boxes are answered; earlier it would wait for a worker that
    // is itself waiting for an answer from this thread.
    EXPECT_EQ(answer.get(), IDNO * 100 + IDOK);
}

TEST(MessageBoxesWithoutPresenterTest, BoxesAreAnsweredWithTheirDecliningButton)
{
    // The expectations below hold only with no presenter installed, so one left over from another
    // test stops this one at once.
    ASSERT_EQ(GetMessageBoxPresenter(), nullptr);
    EXPECT_EQ(TaskModalMessageBox(mb::OK, "text", "caption"), IDOK);
    EXPECT_EQ(TaskModalMessageBox(mb::OKCANCEL, "text", "caption"), IDCANCEL);
    // The default button plays no part here: DEFBUTTON1 makes Yes the default, yet the answer is
    // No, so an unattended question never agrees to anything.
    EXPECT_EQ(TaskModalMessageBox(mb::YESNO | mb::DEFBUTTON1, "Replace the page?", "caption"), IDNO);
    EXPECT_EQ(ShowMessageBox(1, 2, mb::YESNOCANCEL), IDCANCEL);
}

TEST(MessageBoxButtonsTest, DefaultAndDecliningButtonsOfEachButtonSet)
{
    struct Case {
        unsigned type;
        int defaultButton;
        int decline;
    };
    // The default depends on the DEFBUTTON flag, the declining button only on the button set. In
    // the last row the second of Yes, No and Cancel is the default, No, while declining still
    // means Cancel.
    const Case cases[] = {
        {mb::OK, IDOK, IDOK},
        {mb::OK | mb::DEFBUTTON2, IDOK, IDOK}, // a default the box lacks falls back to the first
        {mb::OKCANCEL, IDOK, IDCANCEL},
        {mb::OKCANCEL | mb::DEFBUTTON2 | mb::ICONQUESTION, IDCANCEL, IDCANCEL},
        {mb::YESNO, IDYES, IDNO},
        {mb::YESNO | mb::DEFBUTTON2, IDNO, IDNO},
        {mb::YESNOCANCEL | mb::DEFBUTTON3, IDCANCEL, IDCANCEL},
        {mb::YESNOCANCEL | mb::DEFBUTTON2, IDNO, IDCANCEL},
    };
    for (const Case& c : cases) {
        // The type is printed in hex, since it is a set of flags.
        EXPECT_EQ(DefaultButtonOf(c.type), c.defaultButton) << std::hex << c.type;
        EXPECT_EQ(DeclineButtonOf(c.type), c.decline) << std::hex << c.type;
    }
}
