python3 construir.py
python3 api.py
