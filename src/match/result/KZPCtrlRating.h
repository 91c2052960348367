#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The match ratings of the user's side, one row a player of the pitch and the bench, named by his id.
class KZPCtrlRating : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefItem; ///< a card child, and a label "lblRating"

    /// From the engine's final records of the match that has just ended; with `hasMatch` false, after a
    /// start in which no match was played, the list stays empty.
    void SetRating(bool hasMatch);
};

} // namespace prxm2
