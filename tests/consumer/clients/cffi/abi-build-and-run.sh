python3 abi.py
