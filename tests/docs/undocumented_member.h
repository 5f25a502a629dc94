/// @file
/// A header for the api_docs_fails_on_undocumented test: one public member
/// without a comment, which the API reference's check must refuse.
#pragma once

namespace fixture {

/// A class whose members are documented but one.
class Documented {
public:
    /// Documented.
    int Commented() const;
    int LeftWithoutComment() const;
};

} // namespace fixture
