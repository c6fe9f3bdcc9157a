#pragma once

/// Opens the listeners that are configured, unless some are open: the binary port, the HTTP port and the Unix socket.
/// All are served alike. Returns 0, or -1 with none left open.
int openListeningSockets();
void closeListeningSockets(bool unlinkUnixSocket);
