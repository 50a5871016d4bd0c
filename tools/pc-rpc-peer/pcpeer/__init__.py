"""A PC test client of the balance's PC RPC service."""
