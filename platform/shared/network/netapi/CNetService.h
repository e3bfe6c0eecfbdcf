#pragma once

#include "CNetAPI.h"

/// A service whose result objects are of the class Data. Its responses must hold their fields and nothing
/// else, or they are NET_ERROR_DATA.
template <typename Data>
class CNetService : public CNetAPI {
public:
    Data* getResultObject() const { return static_cast<Data*>(CNetAPI::getResultObject()); }
    std::unique_ptr<Data> detachResultObject() {
        return std::unique_ptr<Data>(static_cast<Data*>(CNetAPI::detachResultObject().release()));
    }

protected:
    /// Reads the fields of data.responseId. It need not test the stream for an error.
    virtual Result parseFields(Data& data, CArrayInputStream& stream) const = 0;

private:
    std::unique_ptr<CNetData> createResultObject() const final { return tryMakeUnique<Data>(); }

    Result parseResult(CArrayInputStream& stream) final {
        if (const Result failure = parseFields(*getResultObject(), stream))
            return failure;
        return stream.hasError() || stream.available() > 0 ? NET_ERROR_DATA : NET_OK;
    }
};
