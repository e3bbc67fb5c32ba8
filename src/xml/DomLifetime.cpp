/*
 * Creates lifetimes and merges two of them by moving all documents of one into the other. Handles
 * on the emptied lifetime keep the documents alive through its link to the keeper.
 */
#include "xml/DomLifetime.h"

#include "xml/DomDocument.h"

#include <mutex>

namespace {

std::mutex& JoinMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::shared_ptr<CDomLifetime> CDomLifetime::Create(xmlDocPtr doc)
{
    auto lifetime = std::make_shared<CDomLifetime>();
    auto document = std::make_unique<CDomDocument>(doc);
    document->SetLifetime(lifetime.get());
    lifetime->m_documents.push_back(std::move(document));
    return lifetime;
}

CDomLifetime::~CDomLifetime() = default;

void CDomLifetime::Join(CDomDocument& a, CDomDocument& b)
{
    // One lock serves all joins, since a join changes two lifetimes at once.
    std::lock_guard lock(JoinMutex());
    // A document always names the lifetime that owns it, so both are roots.
    CDomLifetime* keeper = a.GetLifetime();
    CDomLifetime* joined = b.GetLifetime();
    if (keeper == joined) {
        return;
    }
    for (auto& document : joined->m_documents) {
        document->SetLifetime(keeper);
        keeper->m_documents.push_back(std::move(document));
    }
    // Drops the null pointers the moves left behind.
    joined->m_documents.clear();
    joined->m_joinedInto = keeper->shared_from_this();
}
