#pragma once

#include "CNetBlob.h"
#include "ZoltFrame.h"

/// What a service made of a response. A subclass has fields for each kind of response that its service
/// knows, and responseId tells which of them are filled in.
struct CNetData {
    virtual ~CNetData() = default;

    MessageId requestId = 0;
    MessageId responseId = 0;
    CNetBlob raw; ///< The payload of a response that the service does not know.
};
