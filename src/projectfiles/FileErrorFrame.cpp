/*
 * Runs an operation and reports whatever it throws; the handlers only note the kind of failure,
 * and the message comes after the exception has been dealt with.
 */
#include "projectfiles/FileErrorFrame.h"

#include "xml/DomError.h"
#include "xml/XmlException.h"

bool RunReportingFileErrors(EFileKind kind, const std::function<void()>& operation, CWnd* owner)
{
    EFileFailure failure = EFileFailure::Other;
    try {
        operation();
        return true;
    } catch (const CXmlException&) {
        failure = EFileFailure::XmlData;
    } catch (const CDomError&) {
        failure = EFileFailure::Dom;
    } catch (...) {
        failure = EFileFailure::Other;
    }
    ShowFileErrorMessage(kind, failure, owner);
    return false;
}
