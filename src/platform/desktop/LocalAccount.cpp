/*
 * Keeps two files for each service, one with the id and one that tells whether the user is signed
 * in. Signing out empties m_id and writes "0" but leaves the id's file, so the next sign-in brings
 * back the same id.
 */
#include "platform/desktop/LocalAccount.h"

#include "core/KZPFile.h"
#include "engine/widgets/Label.h"
#include "platform/desktop/DeviceFiles.h"

namespace prxm2 {

void LocalAccount::Resume() {
    if (KZPFile::Read(SessionFile()) == "1")
        m_id = LastingId(m_service + "ID");
}

void LocalAccount::SignIn(Component& owner, ServiceDialog::Answer answer) {
    if (m_dialog)
        return;
    // The account dies with its owner, so the owner is checked before anything of `this` is
    // touched.
    m_dialog = ServiceDialog::Open("platform/sign_in.xml", [this, owner = Ref(owner), answer](bool accepted) {
        if (!owner)
            return;
        // Cleared before the answer, which may then ask again.
        m_dialog = nullptr;
        if (accepted)
            SetSignedIn(true);
        answer(accepted);
    });
    m_dialog->GetObject().FindDescendant("lblService")->Require<Label>().SetText(m_service);
}

void LocalAccount::SetSignedIn(bool signedIn) {
    m_id = signedIn ? LastingId(m_service + "ID") : "";
    KZPFile::Write(SessionFile(), signedIn ? "1" : "0");
}

std::string LocalAccount::SessionFile() const {
    return PersistentFile(m_service + "SignedIn");
}

} // namespace prxm2
