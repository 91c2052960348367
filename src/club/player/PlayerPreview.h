#pragma once

namespace prxm2 {

/// The player in 3D beside his details. The live floor's model implements it, on the object that the detail
/// page keeps as `m_ctrlPreview`.
class PlayerPreview {
public:
    virtual ~PlayerPreview() = default;

    /// Dresses the model of that licence in the club's kit with that number, or the table's number for 0.
    /// The same licence again only ends the loading; licence 0 does nothing.
    virtual void ReadyPlayer(int license, int backNumber) = 0;

    /// Puts a new number on the shirt.
    virtual void RefreshPlayer(int backNumber) = 0;
};

} // namespace prxm2
