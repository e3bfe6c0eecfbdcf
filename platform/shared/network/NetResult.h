#pragma once

#include "Result.h"

/// The call was refused, or there is no result yet: an operation is in progress.
inline constexpr Result NET_BUSY = -1;
inline constexpr Result NET_OK = RESULT_OK;
inline constexpr Result NET_ERROR_ARGUMENT = RESULT_BAD_ARGUMENT;
inline constexpr Result NET_ERROR_NO_MEMORY = RESULT_OUT_OF_MEMORY;
inline constexpr Result NET_ERROR_NOTHING_TO_SEND = RESULT_NOTHING_TO_DO;
/// Any status but 200.
inline constexpr Result NET_ERROR_HTTP_STATUS = 4;
/// A corrupt, short or unexpected response, or a request that does not fit its frame.
inline constexpr Result NET_ERROR_DATA = RESULT_CORRUPT_DATA;
/// The server answered with an error of its own.
inline constexpr Result NET_ERROR_APPLICATION = 7;

/// Failures of the network itself start here.
inline constexpr Result NET_ERROR_BASE = 0xF0;
inline constexpr Result NET_ERROR_HOST_NOT_FOUND = 0xF1;
/// There is no connection, or the peer closed it.
inline constexpr Result NET_ERROR_NOT_CONNECTED = 0xF2;
inline constexpr Result NET_ERROR_TIMEOUT = 0xF3;
inline constexpr Result NET_ERROR_SOCKET_CREATE = 0xF4;
inline constexpr Result NET_ERROR_CONNECT = 0xF6;
inline constexpr Result NET_ERROR_RECEIVE = 0xF7;
inline constexpr Result NET_ERROR_SEND = 0xF8;
